// Runs a whole export job against a progress monitor: preparation, one step
// after another with the position after each, and the end; a failed step or
// a monitor that answers false (the user cancelled) cancels the job.
#pragma once

class Exporter;
class ProgressMonitor;

// True when every step and the end succeeded. The monitor's range is the
// job's step count, and its position reaches it also after a failure.
bool RunExporter(Exporter& exporter, ProgressMonitor& monitor);
