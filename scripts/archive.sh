#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the release archive, nociception-VERSION.tar.gz in build-archive/, for
# machines without git: the committed tree of HEAD from a git checkout, or
# this folder less its build folders when it is itself an unpacked archive.
# Prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Nociception VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=nociception-$version
mkdir -p build-archive
out=build-archive/$name.tar.gz
if [[ -d .git || -f .git ]] && command -v git >/dev/null; then
  git archive --format=tar.gz --prefix="$name/" -o "$out" HEAD
else
  tar --exclude='./build*' --exclude='./.git' --transform="s|^\.|$name|" -czf "$out" .
fi
echo "$out"
