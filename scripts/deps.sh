#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only those that are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    # The format checks of scripts/test.sh list the files git keeps.
    git
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qttools5-dev qttools5-dev-tools qtdeclarative5-dev-tools
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtquick-controls2 qml-module-qtquick-templates2
    qml-module-qtquick-dialogs qml-module-qtquick-controls qml-module-qtqml-models2 qml-module-qttest
    xvfb xauth libgl1-mesa-dri fontconfig fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito
    poppler-utils clang-format libbenchmark-dev python3 libqt5svg5-dev qttranslations5-l10n lld
    # xprop: the window-fit suite sets the available area of its virtual display.
    x11-utils
    # A window manager: the window-placement page suite checks where the windows open on a desktop.
    openbox
    # The sources the French locale of the page suites is compiled from, where the system lacks it.
    locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
