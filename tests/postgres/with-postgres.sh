#!/usr/bin/env bash
# Runs COMMAND with a PostgreSQL server of its own for the results store's
# tests, and stops and removes the server afterwards whatever happens:
#
#   tests/postgres/with-postgres.sh COMMAND [ARGUMENTS...]
#
# The server is made with initdb in a temporary folder, listens on a free
# loopback port (and on a Unix socket in that folder only), asks for a random
# password and keeps nothing to disk that a test needs after the run (fsync
# off). COMMAND sees its address in QUIZWELL_TEST_POSTGRES. initdb refuses to
# run as root, so under root the server runs as the system's postgres user
# (made by Debian's postgresql package), or as the user named in
# QUIZWELL_POSTGRES_USER.
#
# When QUIZWELL_TEST_POSTGRES is set already, COMMAND runs against that
# server. Without PostgreSQL's programs COMMAND runs alone: its PostgreSQL
# tests then skip, except under CI, where they fail.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
if [ -n "${QUIZWELL_TEST_POSTGRES:-}" ]; then
  exec "$@"
fi

bindir=""
if command -v pg_config > /dev/null && [ -x "$(pg_config --bindir)/initdb" ]; then
  bindir=$(pg_config --bindir)
elif command -v initdb > /dev/null; then
  bindir=$(dirname "$(command -v initdb)")
else
  # The newest of Debian's versioned folders.
  for candidate in /usr/lib/postgresql/*/bin; do
    [ -x "$candidate/initdb" ] || continue
    if [ -z "$bindir" ] || [ "$(printf '%s\n%s\n' "$bindir" "$candidate" | sort -V | tail -1)" = "$candidate" ]; then
      bindir=$candidate
    fi
  done
fi
if [ -z "$bindir" ]; then
  echo "with-postgres: no PostgreSQL server programs (initdb) found; the PostgreSQL tests will not run" >&2
  exec "$@"
fi

as_server=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=${QUIZWELL_POSTGRES_USER:-postgres}
  if ! id "$owner" > /dev/null 2>&1; then
    echo "with-postgres: running as root, and there is no user \"$owner\" to run the server as;" \
      "set QUIZWELL_POSTGRES_USER to an ordinary user" >&2
    exit 1
  fi
  as_server=(runuser -u "$owner" --)
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/quizwell-postgres.XXXXXX")
data=$folder/data
# A server program as the server's user, in a folder that user may enter.
server() {
  local program=$1
  shift
  (cd "$folder" && "${as_server[@]}" "$bindir/$program" "$@")
}
# shellcheck disable=SC2317  # called by the trap
stop() {
  if [ -f "$data/postmaster.pid" ]; then
    server pg_ctl stop -D "$data" -m immediate -s > /dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT TERM
chmod 700 "$folder"
[ "$owner" = "$(id -un)" ] || chown "$owner" "$folder"

password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
(umask 077 && printf '%s\n' "$password" > "$folder/password")
[ "$owner" = "$(id -un)" ] || chown "$owner" "$folder/password"
server initdb -D "$data" -U quizwell --pwfile="$folder/password" \
  --auth=scram-sha-256 -E UTF8 --no-locale --no-sync > "$folder/initdb.log" 2>&1 || {
  cat "$folder/initdb.log" >&2
  exit 1
}
rm -f "$folder/password"

# A free port can be taken by someone else before the server binds it: try
# a few.
started=""
for _ in 1 2 3 4 5; do
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  if server pg_ctl start -D "$data" -w -t 60 -l "$folder/server.log" \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $folder -c fsync=off -c max_connections=200" \
    > /dev/null 2>&1; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  echo "with-postgres: the server did not start:" >&2
  cat "$folder/server.log" >&2 || true
  exit 1
fi

export QUIZWELL_TEST_POSTGRES="postgresql://quizwell:$password@127.0.0.1:$port/postgres"
set +e
"$@"
status=$?
set -e
exit $status
