#include "order/export/RunExporter.h"

#include "foundation/ProgressMonitor.h"
#include "order/export/Exporter.h"

bool RunExporter(Exporter& exporter, ProgressMonitor& monitor)
{
    exporter.PrepareOnce(monitor);
    const int count = exporter.GetStepCount();
    const size_t steps = count > 0 ? static_cast<size_t>(count) : 0;
    monitor.SetRange(steps);
    bool result = exporter.Start();
    for (size_t i = 0; result && i < steps; ++i) {
        if (!exporter.Next() || !monitor.SetPosition(i)) {
            exporter.Cancel();
            result = false;
        }
    }
    if (result && !exporter.IsPrepared()) {
        // A job without steps never reaches the check in Next: its failed
        // preparation must not end as a success.
        exporter.Cancel();
        result = false;
    }
    if (result)
        result = exporter.End();
    monitor.SetPosition(steps);
    return result;
}
