# Sourced by ./run and by the scenario tests: puts a game folder on stage and plays it.

# stage BIN GAME WORK: packs the game folder into the work folder, under keys made for it, and starts the stand-in
# server on free loopback ports. The server stops when the calling script ends.
stage() {
    stage_bin=$1 stage_work=$3
    export no_proxy=127.0.0.1${no_proxy:+,$no_proxy}
    mkdir -p "$stage_work"
    [ -f "$stage_work/keys.txt" ] || "$stage_bin/tavimor-pack" --new-keys "$stage_work/keys.txt"
    "$stage_bin/tavimor-pack" "$2" "$stage_work/app.zip" --keys "$stage_work/keys.txt"

    # The server prints a line once it listens.
    exec {stage_output}< <(exec "$stage_bin/tavimor-server" --write-config "$stage_work/config.json")
    stage_server=$!
    trap unstage EXIT
    read -r -u "$stage_output"
}

unstage() { kill "$stage_server" 2>/dev/null || true; }

# launch [launcher options]: runs the staged game.
launch() {
    "$stage_bin/tavimor" --app "$stage_work/app.zip" --keys "$stage_work/keys.txt" --config "$stage_work/config.json" \
        --home "$stage_work/home" "$@"
}
