/*
 * Keeps up to one owned export method per kind in a fixed array of slots, indexed by the kind's
 * number.
 */
#include "catalogue/ExportOptions.h"

#include "catalogue/ExportMethod.h"

ExportOptions::ExportOptions() = default;

ExportOptions::~ExportOptions() = default;

void ExportOptions::SetMethod(ExportMethodKind kind, ExportMethod* method)
{
    std::unique_ptr<ExportMethod>& slot = m_methods[static_cast<int>(kind)];
    // Resetting a slot to the pointer it already holds would delete the method it keeps, so that
    // case is skipped.
    if (slot.get() != method)
        slot.reset(method);
}

ExportMethod* ExportOptions::GetMethod(ExportMethodKind kind) const
{
    return m_methods[static_cast<int>(kind)].get();
}

long ExportOptions::GetMethodCount() const
{
    long count = 0;
    // Counts the filled slots; for example, only Ftp and Folder set gives 2.
    for (const std::unique_ptr<ExportMethod>& method : m_methods) {
        if (method)
            ++count;
    }
    return count;
}
