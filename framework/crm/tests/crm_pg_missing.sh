#!/usr/bin/env bash
# Without the PostgreSQL server programs the fixture must fail loudly, never skip.
set -u
here=$(cd "$(dirname "$0")" && pwd)
state=$(mktemp -d)/state.env
out=$(KV_PG_BINDIR=/nonexistent/postgresql/bin bash "$here/crm_pg.sh" start "$state" "$here/crm_schema.sql" 2>&1)
rc=$?
rm -rf "$(dirname "$state")"
echo "$out"
if [ $rc -eq 0 ]; then echo "the fixture started without server programs" >&2; exit 1; fi
case "$out" in
  *"FATAL: PostgreSQL server programs"*) exit 0 ;;
  *) echo "no clear message" >&2; exit 1 ;;
esac
