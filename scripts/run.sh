#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts Nociception in its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
scripts/build.sh
cd build/data
exec ../app/nociception
