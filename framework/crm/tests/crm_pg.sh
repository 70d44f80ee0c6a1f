#!/usr/bin/env bash
# Starts and stops the throw-away PostgreSQL server that the CRM tests run against.
#   crm_pg.sh start STATE_FILE SCHEMA_SQL   start a server in a new temporary folder, load the
#                                          schema into the template database "crmtemplate" and
#                                          write PGDIR and PORT into STATE_FILE
#   crm_pg.sh stop STATE_FILE              stop that server and remove its folder
# Beside STATE_FILE it writes odbcinst.ini, the system's driver list with the drivers' logging
# turned off; the tests point ODBCSYSINI at that folder.
# The tests copy "crmtemplate" into a database of their own, so they can run in parallel.
set -euo pipefail

cmd=${1:?start or stop}
state=${2:?state file}

find_bindir() {
  # KV_PG_BINDIR names the folder of initdb and pg_ctl and is then the only place looked at.
  if [ -n "${KV_PG_BINDIR:-}" ]; then
    [ -x "$KV_PG_BINDIR/initdb" ] && [ -x "$KV_PG_BINDIR/pg_ctl" ] && { echo "$KV_PG_BINDIR"; return; }
    return 1
  fi
  if command -v pg_config >/dev/null 2>&1; then
    local d; d=$(pg_config --bindir 2>/dev/null || true)
    if [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ]; then echo "$d"; return; fi
  fi
  local best=""
  for d in /usr/lib/postgresql/*/bin; do
    [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ] && best=$d
  done
  [ -n "$best" ] && { echo "$best"; return; }
  for d in $(dirname "$(command -v initdb 2>/dev/null || echo /nonexistent/x)"); do
    [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ] && { echo "$d"; return; }
  done
  return 1
}

# Runs a PostgreSQL server program as the postgres user when we are root (the server refuses
# to run as root), directly otherwise.
# runuser lives in /usr/sbin, which a bare PATH (a CI job's, say) may leave out.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    local ru d
    ru=$(command -v runuser || true)
    for d in /usr/sbin /sbin; do
      if [ -z "$ru" ] && [ -x "$d/runuser" ]; then ru=$d/runuser; fi
    done
    if [ -z "$ru" ]; then
      echo "FATAL: runuser not found (the server must not run as root)" >&2
      return 1
    fi
    "$ru" -u postgres -- "$@"
  else "$@"; fi
}

stop_dir() {
  local dir=$1 bindir=$2
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_pg "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

case "$cmd" in
start)
  schema=${3:?schema file}
  if ! bindir=$(find_bindir); then
    echo "FATAL: PostgreSQL server programs (initdb, pg_ctl) not found; run scripts/setup.sh" >&2
    exit 1
  fi
  # A server left behind by an earlier run that was killed.
  if [ -f "$state" ]; then
    old=$(sed -n 's/^PGDIR=//p' "$state")
    [ -n "$old" ] && stop_dir "$old" "$bindir"
    rm -f "$state"
  fi
  dir=$(mktemp -d /tmp/kvcrm-pg.XXXXXX)
  chmod 755 "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  if ! as_pg "$bindir/initdb" -D "$dir/data" -A trust -U crm -N -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
    cat "$dir/initdb.log" >&2; rm -rf "$dir"; echo "FATAL: initdb failed" >&2; exit 1
  fi
  started=""
  for attempt in 1 2 3 4 5 6 7 8; do
    port=$(( 20000 + (RANDOM % 30000) ))
    port_free "$port" || continue
    if as_pg "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=60" \
        start >/dev/null 2>&1; then
      started=$port; break
    fi
  done
  if [ -z "$started" ]; then
    cat "$dir/server.log" >&2 || true; stop_dir "$dir" "$bindir"
    echo "FATAL: the PostgreSQL server did not start" >&2; exit 1
  fi
  mkdir -p "$(dirname "$state")"
  sysini=$(odbcinst -j 2>/dev/null | sed -n 's/^DRIVERS\.*: *//p')
  [ -f "$sysini" ] || sysini=/etc/odbcinst.ini
  if [ -f "$sysini" ]; then
    sed -e 's/^[[:space:]]*CommLog[[:space:]]*=.*/CommLog=0/I' -e 's/^[[:space:]]*Debug[[:space:]]*=.*/Debug=0/I' \
      "$sysini" >"$(dirname "$state")/odbcinst.ini"
  else
    printf '[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nCommLog=0\nDebug=0\n' >"$(dirname "$state")/odbcinst.ini"
  fi
  printf 'PGDIR=%s\nPORT=%s\n' "$dir" "$started" >"$state"
  psql_bin="$bindir/psql"; [ -x "$psql_bin" ] || psql_bin=psql
  if ! "$psql_bin" -X -q -h 127.0.0.1 -p "$started" -U crm -d postgres -v ON_ERROR_STOP=1 \
      -c "CREATE DATABASE crmtemplate" >/dev/null ||
     ! "$psql_bin" -X -q -h 127.0.0.1 -p "$started" -U crm -d crmtemplate -v ON_ERROR_STOP=1 \
      -f "$schema" >/dev/null; then
    stop_dir "$dir" "$bindir"; rm -f "$state"
    echo "FATAL: loading the CRM schema failed" >&2; exit 1
  fi
  echo "PostgreSQL for the CRM tests on 127.0.0.1:$started in $dir"
  ;;
stop)
  [ -f "$state" ] || exit 0
  dir=$(sed -n 's/^PGDIR=//p' "$state")
  bindir=$(find_bindir || true)
  if [ -n "$dir" ]; then
    if [ -n "$bindir" ]; then stop_dir "$dir" "$bindir"; else rm -rf "$dir"; fi
  fi
  rm -f "$state" "$(dirname "$state")/odbcinst.ini"
  ;;
*)
  echo "usage: $0 start|stop STATE_FILE [SCHEMA_SQL]" >&2; exit 2
  ;;
esac
