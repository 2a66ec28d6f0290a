# Sourced by the browser edition's scripts. web_emscripten_env DIR: Debian's emscripten with its
# own config in DIR, whose cache is a writable copy of Debian's frozen, read-only one (emscripten
# builds the system libraries a link asks for into it), the frozen-cache setting off.
web_emscripten_env() {
  local dir="$1"
  mkdir -p "$dir"
  if [ ! -f "$dir/emcache/.copied" ]; then
    rm -rf "$dir/emcache"
    cp -a /usr/share/emscripten/cache "$dir/emcache"
    chmod -R u+w "$dir/emcache"
    touch "$dir/emcache/.copied"
  fi
  sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten >"$dir/emscripten.config"
  printf "\nCACHE = '%s'\n" "$dir/emcache" >>"$dir/emscripten.config"
  export EM_CONFIG="$dir/emscripten.config"
  export EM_CACHE="$dir/emcache"
  # emscripten's JavaScript tools need Debian's node modules (acorn), whichever node runs them.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
