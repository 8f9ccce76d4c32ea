# What the web test and the web figures share: the tools they install and the site's server.
# Sourced after scripts/lib.sh, whose clean-up stops the server.
# shellcheck shell=bash

# Node with npm (Debian's packages, unless a node is there already: a newer one brings its own npm), Chromium,
# ImageMagick for the desktop's pictures, and the pinned puppeteer-core.
install_web_test_tools() {
    command -v node >/dev/null || install_missing nodejs
    command -v npm >/dev/null || install_missing npm
    install_missing chromium imagemagick
    # npm keeps its own copy of the lock in node_modules: an older one means the lock has changed since.
    local web="$ROOT/tests/web"
    if ! [ -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
        npm ci --prefix "$web" --no-audit --no-fund --loglevel=error
    fi
}

# serve FOLDER: serves the folder as static files on 127.0.0.1 at a free port (set in port) until the script
# ends; returns once the server answers.
serve() {
    port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
    python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >/dev/null 2>&1 &
    local _
    for _ in $(seq 100); do
        python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "the server on port $port did not answer"
    return 1
}
