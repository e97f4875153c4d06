"""The pipe to the real game: keys in, state dumps out.

The game runs headless with `--input -`: it reads lines of the input file
format ("COUNT KEYS") from standard input as it runs, and answers a line
"state" with its JSON state dump followed by an empty line. Every error box
it shows is printed on standard error as "エラー!: TEXT".
"""

import json
import subprocess
import threading

ERROR_BOX = "エラー!:"


class GameEnded(Exception):
    """The game stopped answering (it ended or crashed)."""


class GamePort:
    def __init__(self, binary, data_dir, save_dir, seed):
        self.process = subprocess.Popen(
            [binary, "--headless", "--no-paint", "--input", "-", "--data", data_dir, "--save-dir", save_dir,
             "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.errors = []          # lines of standard error, as they come
        self._stderr = threading.Thread(target=self._read_stderr, daemon=True)
        self._stderr.start()
        self.state = None
        self.look()

    def _read_stderr(self):
        for raw in self.process.stderr:
            self.errors.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def error_boxes(self):
        return [line for line in self.errors if line.startswith(ERROR_BOX)]

    def _send(self, text):
        try:
            self.process.stdin.write(text.encode("ascii"))
            self.process.stdin.flush()
        except (BrokenPipeError, OSError) as broken:
            raise GameEnded(self._why()) from broken

    def _why(self):
        code = self.process.poll()
        tail = " / ".join(self.errors[-5:])
        return f"the game stopped (exit code {code}){': ' + tail if tail else ''}"

    def look(self):
        """Asks for the state dump after the last frame played and keeps it in `state`."""
        self._send("state\n")
        lines = []
        while True:
            raw = self.process.stdout.readline()
            if not raw:
                raise GameEnded(self._why())
            line = raw.decode("utf-8")
            if line.strip() == "" and lines:
                break
            lines.append(line)
        self.state = json.loads("".join(lines))
        return self.state

    def play(self, frames, keys="-"):
        """Holds `keys` for `frames` frames (nothing held: "-"), then looks."""
        if frames > 0:
            self._send(f"{frames} {keys}\n")
        return self.look()

    def frames_until_unlocked(self):
        """Frames to wait before the game takes a press again (its 160 ms input lock)."""
        lock = self.state["inputLockTime"]
        if lock == 0:
            return 0
        now = 1000 + self.state["frame"] * 1000 // 60
        return max(1, (lock + 161 - now) * 60 // 1000 + 1)

    def press(self, key):
        """Waits for the input lock to open, holds `key` for one frame, lets go for one."""
        for _ in range(10):
            wait = self.frames_until_unlocked()
            if wait == 0:
                break
            self.play(wait)
        self._send(f"1 {key}\n1 -\n")
        return self.look()

    def close(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self._stderr.join(timeout=5)
