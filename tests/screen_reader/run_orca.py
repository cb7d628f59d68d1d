#!/usr/bin/python3
"""Starts Debian's Orca with its debug log written line by line.

Orca 43 block-buffers its debug file; a test that reads what Orca says while it
runs needs each line as soon as it is written. Also lets this Orca run beside
another user session's Orca of the same user (Orca refuses that otherwise).
    run_orca.py LOG [ORCA ARGUMENTS...]
"""

import builtins
import sys

LOG = sys.argv[1]
ORCA = "/usr/bin/orca"


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == LOG:
        buffering = 1
    return builtins.open(file, mode, buffering, *args, **kwargs)


with builtins.open(ORCA, encoding="utf-8") as script:
    source = script.read()
namespace = {"__name__": "orca_launcher", "__file__": ORCA, "open": line_buffered_open}
exec(compile(source, ORCA, "exec"), namespace)
namespace["otherOrcas"] = lambda: []
sys.argv = [ORCA, "--debug", f"--debug-file={LOG}"] + sys.argv[2:]
sys.exit(namespace["main"]())
