/*
 * Chains child export jobs. Init, Prepare and Finish call each child's Start, PrepareOnce and End
 * in list order, stopping at the first failure and copying that child's messages. Steps and files
 * are numbered straight through the children in list order. A global index is handed to the child
 * whose range contains it.
 */
#include "order/export/MultiExporter.h"

MultiExporter::MultiExporter() = default;

MultiExporter::~MultiExporter() = default;

void MultiExporter::AddExporter(std::unique_ptr<Exporter> exporter)
{
    m_exporters.push_back(std::move(exporter));
}

template <typename Operation>
bool MultiExporter::EachUntilFailure(Operation operation)
{
    for (const auto& child : m_exporters) {
        if (!operation(*child))
            return Failed(*child);
    }
    return true;
}

bool MultiExporter::Failed(const Exporter& child)
{
    GetErrors().AddAll(child.GetErrors());
    return false;
}

bool MultiExporter::Init()
{
    // Children started before a failure stay started; the run's Cancel ends them.
    return EachUntilFailure([](Exporter& child) { return child.Start(); });
}

bool MultiExporter::Prepare(ProgressMonitor& monitor)
{
    return EachUntilFailure([&monitor](Exporter& child) { return child.PrepareOnce(monitor); });
}

bool MultiExporter::Finish()
{
    return EachUntilFailure([](Exporter& child) { return child.End(); });
}

void MultiExporter::Abort()
{
    for (const auto& child : m_exporters)
        child->Cancel();
}

bool MultiExporter::Step()
{
    // end is the running sum of step counts. With children of 3 and 2 steps, index 4 is not below
    // 3 but is below 5, so the second child runs its Next.
    int end = 0;
    for (const auto& child : m_exporters) {
        end += child->GetStepCount();
        if (GetStepIndex() < end)
            return child->Next() || Failed(*child);
    }
    // An index past the total matches no child and fails without a message.
    return false;
}

int MultiExporter::GetStepCount() const
{
    int count = 0;
    for (const auto& child : m_exporters)
        count += child->GetStepCount();
    return count;
}

size_t MultiExporter::GetFileCount() const
{
    size_t count = 0;
    for (const auto& child : m_exporters)
        count += child->GetFileCount();
    return count;
}

wxString MultiExporter::GetFileName(size_t index) const
{
    for (const auto& child : m_exporters) {
        const size_t count = child->GetFileCount();
        if (index < count)
            return child->GetFileName(index);
        // Shifts the index past this child's files; an index beyond all of them ends with an empty
        // name.
        index -= count;
    }
    return wxString();
}

void MultiExporter::RemoveFiles()
{
    for (const auto& child : m_exporters)
        child->RemoveFiles();
}
