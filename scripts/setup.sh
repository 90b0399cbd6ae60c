#!/usr/bin/env bash
# Installs the Debian packages PlumoVita needs to build, run and test, when missing.
# Usable as root or as a user with sudo. Nothing is downloaded outside apt.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
  libhpdf-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  grammalecte-cli
  fonts-wine fonts-noto-mono
  libhunspell-dev hunspell-fr
  libstemmer-dev
  breeze-icon-theme libqt6svg6
  qpdf poppler-utils unrtf abiword libreoffice-writer-nogui
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    sudo=""
  elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  else
    cat >&2 <<MESSAGE
Ces paquets Debian manquent, et ni le compte root ni sudo ne sont disponibles
pour les installer :
  ${missing[*]}
Demandez à un administrateur de la machine de lancer, en tant que root :
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
puis relancez cette commande.
MESSAGE
    exit 1
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
