#!/usr/bin/env bash
# The .debs as a distribution would check them, from the packages' own build
# (the package preset: hardened, no tests, no source-tree fallback).
#   packages.sh build SOURCE WORK            configure, build and cpack into WORK/build
#   packages.sh lintian SOURCE WORK          no error and no warning
#   packages.sh contents SOURCE WORK VERSION the split, the dependencies, the files' places and modes
#   packages.sh installed SOURCE WORK VERSION unpacked into a temporary root: the programs run, the pages render
#   packages.sh hardened SOURCE WORK         full RELRO, immediate binding, stack protector, fortified calls
#   packages.sh service SOURCE WORK          the systemd unit's user, state and hardening
set -euo pipefail
command=$1
source=$2
work=$3
version=${4:-}
build=$work/build
fail() {
  echo "packages: $*" >&2
  exit 1
}
# grep -q stops reading at its first match; under pipefail the writer's
# SIGPIPE would then fail a check that passed, so matches read to the end.
has() {
  grep "$@" >/dev/null
}
debs() {
  ls "$build"/*.deb 2>/dev/null || fail "no packages in $build: the packages_build step did not run"
}
unpack() {
  local root=$1
  rm -rf "$root"
  mkdir -p "$root"
  for deb in $(debs); do
    dpkg-deb -x "$deb" "$root"
  done
}

case "$command" in
  build)
    rm -rf "$build"
    (cd "$source" && cmake --preset package -B "$build" >/dev/null)
    cmake --build "$build" -j "${JOBS:-4}" >/dev/null
    (cd "$build" && cpack >/dev/null)
    ls -l "$build"/*.deb
    ;;

  lintian)
    report=$(lintian --fail-on none $(debs) 2>&1 | grep -v '^running with root privileges' || true)
    echo "$report"
    if echo "$report" | has '^[EW]: '; then
      fail "lintian reports errors or warnings"
    fi
    ;;

  contents)
    for name in spellspin spellspin-script spellspin-server spellspin-data; do
      ls "$build/${name}_${version}_"*.deb >/dev/null 2>&1 || fail "no package $name $version"
    done
    depends() { dpkg-deb -f "$build/$1_${version}_"*.deb Depends; }
    # Computed from the linked libraries: a player's machine needs no
    # PostgreSQL client, a server host no SDL.
    depends spellspin | has 'libsdl2-2.0-0' || fail "spellspin does not depend on SDL: $(depends spellspin)"
    depends spellspin | has 'spellspin-data (= '"$version"')' || fail "spellspin lacks its data: $(depends spellspin)"
    # libcurl is opened at the first request, so no linked library brings it.
    for name in spellspin spellspin-script; do
      depends $name | has -F 'libcurl4 (>= 7.85.0)' || fail "$name does not depend on libcurl4 (>= 7.85.0): $(depends $name)"
    done
    if depends spellspin | has -E 'libpq5|libmicrohttpd|libsodium'; then
      fail "spellspin depends on the server's libraries: $(depends spellspin)"
    fi
    depends spellspin-server | has 'libpq5' || fail "spellspin-server lacks libpq5: $(depends spellspin-server)"
    if depends spellspin-server | has -E 'libsdl2|fonts-'; then
      fail "spellspin-server depends on the game's libraries: $(depends spellspin-server)"
    fi
    [ "$(dpkg-deb -f "$build/spellspin-data_${version}_all.deb" Architecture)" = all ] || fail "spellspin-data is not Architecture: all"
    listing() {
      local files
      files=$(dpkg-deb -c "$build/$1_${version}_"*.deb)
      echo "$files"
    }
    listing spellspin | has ' \./usr/games/spellspin$' || fail "the game is not in /usr/games"
    listing spellspin-script | has ' \./usr/bin/spellspin-script$' || fail "no /usr/bin/spellspin-script"
    listing spellspin-server | has '^-rw-r----- .* \./etc/spellspin-server/spellspin-server.conf$' ||
      fail "the server's configuration is not /etc/spellspin-server/spellspin-server.conf with mode 0640"
    control=$(dpkg-deb --ctrl-tarfile "$build/spellspin-server_${version}_"*.deb | tar -tf -)
    echo "$control" | has conffiles || fail "the server's configuration is no conffile"
    for name in spellspin spellspin-script spellspin-server spellspin-data; do
      for doc in copyright changelog.gz; do
        listing "$name" | has " \./usr/share/doc/$name/$doc\$" || fail "$name has no $doc"
      done
    done
    ;;

  installed)
    root=$work/root
    unpack "$root"
    export HOME=$work/home
    rm -rf "$HOME"
    mkdir -p "$HOME"
    [ "$("$root/usr/bin/spellspin-server" --version)" = "spellspin-server $version" ] || fail "spellspin-server --version"
    [ "$(dpkg-deb -f "$build/spellspin-server_${version}_"*.deb Version)" = "$version" ] || fail "the package's version"
    [ "$("$root/usr/bin/spellspin-script" --version)" = "spellspin-script $version" ] || fail "spellspin-script --version"
    "$root/usr/games/spellspin" render "$work/first.png" 270x480 || fail "spellspin render failed in the unpacked tree"
    [ "$(head -c 8 "$work/first.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "render wrote no PNG"
    [ -s "$HOME/.local/state/spellspin/spellspin.log" ] || fail "no log in the XDG state folder"
    # The programs' files come from the tree they are installed in alone:
    # with the data package gone the game stops, naming what it missed,
    # even though the source tree it was built from is still here.
    for program in "$root/usr/games/spellspin" "$root/usr/bin/spellspin-script" "$root/usr/bin/spellspin-server"; do
      if grep -q -a -F "$source" "$program"; then
        fail "$program holds the source tree's path $source"
      fi
    done
    mv "$root/usr/share/spellspin" "$work/moved-data"
    if errors=$("$root/usr/games/spellspin" render "$work/second.png" 270x480 2>&1); then
      fail "spellspin rendered without its data files"
    fi
    echo "$errors" | has '/usr/share/spellspin/Resources' || fail "the error names no installed folder: $errors"
    mv "$work/moved-data" "$root/usr/share/spellspin"
    # Each man page renders without a warning and documents --version.
    pages=$(find "$root/usr/share/man" -name '*.gz' | sort)
    [ "$(echo "$pages" | wc -l)" -eq 3 ] || fail "expected three man pages, found: $pages"
    for page in $pages; do
      name=$(basename "$page" | cut -d. -f1)
      text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man-errors") || fail "man $page failed"
      [ ! -s "$work/man-errors" ] || fail "man $page warns: $(cat "$work/man-errors")"
      echo "$text" | has "^NAME" || fail "$page has no NAME"
      echo "$text" | has -- "$name - " || fail "$page does not name $name"
      echo "$text" | has -- "--versio" || fail "$page does not document --version"
    done
    appstreamcli validate --no-net "$root/usr/share/metainfo/"*.metainfo.xml
    desktop-file-validate "$root/usr/share/applications/spellspin.desktop"
    ;;

  hardened)
    root=$work/hardened
    unpack "$root"
    for program in "$root/usr/games/spellspin" "$root/usr/bin/spellspin-script" "$root/usr/bin/spellspin-server"; do
      readelf -l -W "$program" | has GNU_RELRO || fail "$program has no RELRO"
      readelf -d -W "$program" | has -E 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' || fail "$program binds lazily"
      readelf -h -W "$program" | has 'DYN ' || fail "$program is not position-independent"
      symbols=$(readelf --dyn-syms -W "$program")
      echo "$symbols" | has __stack_chk_fail || fail "$program has no stack protector"
      echo "$symbols" | has -E '__[a-z]+_chk' || fail "$program calls no fortified function"
    done
    ;;

  service)
    root=$work/service
    unpack "$root"
    unit=$root/usr/lib/systemd/system/spellspin-server.service
    for setting in User=spellspin-server StateDirectory=spellspin-server ProtectSystem=strict NoNewPrivileges=yes \
        "ExecStart=/usr/bin/spellspin-server --config /etc/spellspin-server/spellspin-server.conf"; do
      grep -q -x -F "$setting" "$unit" || fail "the unit lacks $setting"
    done
    grep -q -x -F 'db = "/var/lib/spellspin-server/server.sqlite3"' "$root/etc/spellspin-server/spellspin-server.conf" ||
      fail "the configuration keeps the database elsewhere than the state folder"
    # systemd's own measure of what the service could reach: 0 is sealed
    # off, 10 is unprotected; ours stays under 2.
    systemd-analyze security --offline=true --threshold=20 "$unit" | tail -1
    systemd-analyze security --offline=true --threshold=20 "$unit" >/dev/null || fail "the unit is exposed above 2.0"
    # The server starts on the packaged configuration, its database in the
    # (here temporary) state folder, and stops cleanly on SIGTERM.
    sed -e 's|/var/lib/spellspin-server|'"$work/state"'|' -e 's|^listen = .*|listen = "127.0.0.1:0"|' \
      "$root/etc/spellspin-server/spellspin-server.conf" >"$work/server.conf"
    rm -rf "$work/state"
    coproc server { exec "$root/usr/bin/spellspin-server" --config "$work/server.conf" 2>&1; }
    server_pid=$server_PID
    if ! timeout 30 grep -q -m1 'listening on' <&"${server[0]}"; then
      kill "$server_pid" 2>/dev/null || true
      fail "spellspin-server did not listen on its packaged configuration"
    fi
    kill -TERM "$server_pid"
    wait "$server_pid" || fail "spellspin-server did not stop cleanly"
    [ -f "$work/state/server.sqlite3" ] || fail "the database is not in the state folder"
    ;;

  *)
    fail "unknown step $command"
    ;;
esac
