#!/bin/bash
# Builds the Debian package, checks its desktop entry and AppStream metadata,
# installs it, starts the installed program under Xvfb for a few seconds,
# checks that it came up without an error box, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(scripts/package.sh | tail -1)
desktop-file-validate build-deb/packaging/fr.nociception.Nociception.desktop
appstreamcli validate --no-net packaging/fr.nociception.Nociception.metainfo.xml

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb" >/dev/null
trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q nociception >/dev/null' EXIT

# From a folder without files of its own, the command opens the installed
# experiment. Only mapped windows count: Qt keeps a hidden 1 × 1 window named
# after the application.
windows=$(mktemp)
(cd /tmp && xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  nociception & app=$!
  sleep 6
  echo "principale: $(xdotool search --onlyvisible --name "^Modèle pour la nociception$" | wc -l)"
  echo "erreur: $(xdotool search --onlyvisible --name "^Nociception$" | wc -l)"
  kill $app; wait $app' >"$windows" 2>&1) || true
if ! grep -q '^principale: [1-9]' "$windows"; then
  echo "ÉCHEC : la fenêtre principale du programme installé n'est pas apparue." >&2
  cat "$windows" >&2
  exit 1
fi
if ! grep -q '^erreur: 0$' "$windows"; then
  echo "ÉCHEC : le programme installé a affiché une boîte d'erreur." >&2
  cat "$windows" >&2
  exit 1
fi
rm -f "$windows"
echo "Paquet $deb : installé, lancé sans erreur, retiré."
