// One unit of work for the BackgroundThread, run on the worker thread. It
// must not touch windows; it reports through the worker's progress monitor.
#pragma once

class WorkItem
{
public:
    virtual ~WorkItem() = default;
    virtual void Run() = 0;
};
