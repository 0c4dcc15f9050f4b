"""scripts/layers against a copy of the source tree, as it is and with one include planted."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
SCRIPT = SOURCE / "scripts" / "layers"
LAYER_ROOTS = ["platform", "common", "runner", "editor"]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.tree = Path(scratch.name)
        shutil.copy(SOURCE / "CMakeLists.txt", self.tree)
        for folder in LAYER_ROOTS:
            shutil.copytree(SOURCE / folder, self.tree / folder)

    def check(self):
        return subprocess.run([sys.executable, SCRIPT, self.tree], capture_output=True, text=True)

    def test_the_tree_holds_and_only_window_layers_link_widgets(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)
        windowed = result.stdout.split(":", 1)[1].split()
        self.assertIn("runner/app", windowed)
        self.assertIn("editor/controls", windowed)
        below = ["platform", "common/model", "common/storage", "runner/comm", "editor/update"]
        self.assertFalse(set(below) & set(windowed), windowed)

    def test_each_planted_include_is_named(self):
        cases = [
            ("common/model/page.cpp", '#include "common/storage/session.h"',
             "common/model includes common/storage/session.h of common/storage, a layer after it"),
            ("editor/page/workbench.cpp", '#include "runner/comm/communication.h"',
             "the editor includes runner/comm/communication.h of runner/"),
            ("common/ladder/step.cpp", "#include <QDialog>",
             "common/ladder has no windows, but includes the widget header QDialog"),
            ("editor/update/sponsors.cpp", '#include "editor/controls/dialog.h"',
             "editor/update has no windows, but includes the widget header editor/controls/dialog.h"),
            # The root is an include folder for brackets too, and a quoted include is looked for
            # beside its file first: neither way round the rules.
            ("common/model/page.h", "#include <common/ladder/script.h>",
             "common/model includes common/ladder/script.h of common/ladder, a layer after it"),
            ("common/model/elements/records.h", '#include "../../storage/session.h"',
             "common/model includes ../../storage/session.h of common/storage, a layer after it"),
            ("editor/page/workbench.h", '#include "../../runner/app/runtime_page.h"',
             "the editor includes ../../runner/app/runtime_page.h of runner/"),
            ("common/visuals/canvas.h", '#include "ui/canvas_widget.h"',
             "common/visuals includes ui/canvas_widget.h of common/visuals/ui, a layer after it"),
            ("runner/comm/communication.h", '#include "QMessageBox"',
             "runner/comm has no windows, but includes the widget header QMessageBox"),
        ]
        for file, include, expected in cases:
            with self.subTest(file=file):
                planted = self.tree / file
                original = planted.read_text()
                planted.write_text(include + "\n" + original)
                result = self.check()
                planted.write_text(original)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{file}:1: {expected}", result.stdout.splitlines())


if __name__ == "__main__":
    unittest.main()
