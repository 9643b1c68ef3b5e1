#!/usr/bin/env python3
"""Splits perf's samples of a profile into its timed frames, and tells what the slowest hold.

The profile reads the thread's clock just before and just after each step; that read is a system
call, so `perf record -e syscalls:sys_enter_clock_gettime` beside `-e cpu-clock` marks where each
timed frame begins and ends. Between the end of one and the start of the next the drive tool's bot
takes its turn.

    perf script -i FILE.perf -F comm,tid,time,event,ip,sym > FILE.script
    benchmarks/frame_samples.py FILE.script [SHARE]

prints the frames' mean and 99th percentile as the marks time them; for the slowest SHARE of the
frames (0.01 if not given) and the rest, the bot's turn before them; how the frame's time follows
that turn; and the samples a frame in each work (the component's update or the stage of the frame
that holds the sample). Recorded with the clock's marks alone, it times the frames and the turns.
"""

import collections
import re
import statistics
import sys

HEADER = re.compile(r"\S+\s+\d+\s+([\d.]+):\s+(\S+):")


def events(path):
    """(time, event, frames of the stack as 'address symbol', innermost first) for each sample."""
    current = None
    with open(path) as lines:
        for line in lines:
            if not line.strip():
                if current:
                    yield current
                current = None
            elif line[0] not in "\t ":
                found = HEADER.match(line)
                current = (float(found.group(1)), found.group(2), []) if found else None
            elif current:
                address, _, symbol = line.strip().partition(" ")
                current[2].append((address, symbol.split(" (")[0]))
    if current:
        yield current


def frames(path):
    """Each timed frame as (seconds, the bot's turn before it in seconds, its samples' stacks)."""
    marks = []
    for when, kind, stack in events(path):
        if "clock_gettime" in kind:
            caller = [address for address, symbol in stack if "FrameTimes::time" in symbol]
            if caller:
                marks.append((when, int(caller[0], 16), None))
        else:
            marks.append((when, None, [symbol for _, symbol in stack]))
    calls = sorted({address for _, address, _ in marks if address is not None})
    if len(calls) != 2:
        sys.exit(f"expected the clock read from two places in the profile, found {len(calls)}")
    # The read before the step comes first in the function's code.
    before = calls[0]
    found = []
    start = end = None
    samples = []
    for when, address, stack in marks:
        if address == before:
            turn = when - end if end is not None else None
            start, samples = when, []
        elif address is not None:
            if start is not None:
                found.append((when - start, turn, samples))
                end = when
            start = None
        elif start is not None:
            samples.append(stack)
    return found


def work(stack):
    """The component's update, or else the frame's stage, that holds a sample."""
    for outer in ("detail::CallList::run", "frame::step"):
        if outer in stack:
            at = stack.index(outer)
            return stack[at - 1] if at > 0 else outer
    return stack[0] if stack else "?"


def main():
    timed = frames(sys.argv[1])
    share = float(sys.argv[2]) if len(sys.argv) > 2 else 0.01
    lengths = sorted(seconds for seconds, _, _ in timed)
    print(f"{len(timed)} frames: mean {1e3 * statistics.mean(lengths):.3f} ms, "
          f"p99 {1e3 * lengths[len(lengths) * 99 // 100]:.3f} ms")
    ordered = sorted(timed, key=lambda frame: frame[0])
    count = max(1, int(len(ordered) * share))
    groups = {"slowest": ordered[-count:], "rest": ordered[:-count]}
    for name, group in groups.items():
        turns = [turn for _, turn, _ in group if turn is not None]
        print(f"{name}: {len(group)} frames, {1e3 * statistics.mean(s for s, _, _ in group):.2f} ms"
              f" a frame, the bot's turn before {1e3 * statistics.mean(turns):.2f} ms")
    paired = [(seconds, turn) for seconds, turn, _ in timed if turn is not None]
    if len(paired) > 2:
        print(f"the frame's time against the bot's turn before it: correlation "
              f"{statistics.correlation(*zip(*paired)):.2f}")
        by_turn = sorted(paired, key=lambda pair: pair[1])
        for name, group in (("the longest tenth", by_turn[-len(by_turn) // 10:]),
                            ("the shorter half", by_turn[:len(by_turn) // 2])):
            print(f"after {name} of the turns ({1e3 * statistics.mean(t for _, t in group):.2f} ms):"
                  f" {1e3 * statistics.mean(s for s, _ in group):.2f} ms a frame")
    counts = {}
    for name, group in groups.items():
        tally = collections.Counter(work(stack) for _, _, stacks in group for stack in stacks)
        counts[name] = {key: value / len(group) for key, value in tally.items()}
    rows = sorted(set(counts["slowest"]) | set(counts["rest"]),
                  key=lambda key: counts["rest"].get(key, 0) - counts["slowest"].get(key, 0))
    print("samples a frame: slowest, rest, work")
    for key in rows[:25]:
        print(f"{counts['slowest'].get(key, 0):7.2f} {counts['rest'].get(key, 0):7.2f}  {key[:100]}")


if __name__ == "__main__":
    main()
