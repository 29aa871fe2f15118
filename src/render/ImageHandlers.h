// The picture handlers of the program: the toolkit's, with the program's own
// JPEG and TIFF reading steps in place of the toolkit's. Called once at
// start-up on the GUI thread, before any picture is read; calling it again
// changes nothing.
#pragma once

void InstallImageHandlers();
