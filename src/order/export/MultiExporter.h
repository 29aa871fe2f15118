// Several export jobs run as one: their steps follow each other in list
// order, and a child's failure copies its messages into this job's list.
#pragma once

#include "order/export/Exporter.h"

#include <memory>
#include <vector>

class MultiExporter : public Exporter
{
public:
    MultiExporter();
    ~MultiExporter() override;

    // The job now belongs to this one and runs after those added before.
    void AddExporter(std::unique_ptr<Exporter> exporter);

    // The sums over the children; file i is file i of their files in order.
    int GetStepCount() const override;
    size_t GetFileCount() const override;
    wxString GetFileName(size_t index) const override;
    void RemoveFiles() override;

protected:
    // Each child's Start, PrepareOnce or End in turn, up to the first failure.
    bool Init() override;
    bool Prepare(ProgressMonitor& monitor) override;
    bool Finish() override;
    // Every child's Cancel.
    void Abort() override;
    // The Next of the child that owns the current step.
    bool Step() override;

private:
    // Runs the operation on each child in order; at the first failure copies
    // that child's messages and answers false.
    template <typename Operation>
    bool EachUntilFailure(Operation operation);
    bool Failed(const Exporter& child);

    std::vector<std::unique_ptr<Exporter>> m_exporters;
};
