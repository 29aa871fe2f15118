"""How the test servers end when the test that started them is gone."""

import os
import time


def watch_lifetime(lifetime, parent):
    """Ends the process after lifetime seconds, or once its parent died."""
    deadline = time.monotonic() + lifetime
    while time.monotonic() < deadline and os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)
