#!/usr/bin/env bash
# The game killed after an ending and during the first chapter, then started again on what it left
# (tests/e2e/kill_test.py). usage: kill_tests.sh STARSHOP WORKDIR
set -euo pipefail
exec python3 "$(dirname "$0")/kill_test.py" "$1" "$2"
