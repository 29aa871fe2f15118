// The toolkit's animations: a control that changes its state (enabled,
// focused window or not, hovered) blends into its new colours over a
// fifth of a second. The window tests turn them off, so that a picture
// shows each control as its state is now, however busy the machine.
#pragma once

// Turns the animations off; after the toolkit has started.
void TurnOffToolkitAnimations();
// Whether the toolkit animates state changes.
bool ToolkitAnimates();
