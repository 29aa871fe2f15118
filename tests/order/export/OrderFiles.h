// The file set of one order as a transfer gets it: the order file, the
// packages and last the marker, each with the name it arrives under. The
// files lie in a folder of their own, which goes with the object.
#pragma once

#include "order/export/TransferStrategy.h"

#include "support/RandomBytes.h"
#include "support/TempDir.h"
#include "support/TransferRecorder.h"

#include <wx/filename.h>

#include <fstream>
#include <string>
#include <vector>

struct OrderFile
{
    wxString source;
    wxString target;
    std::string content;
};

class OrderFiles
{
public:
    // The packages hold packageSize random bytes each.
    explicit OrderFiles(size_t packages = 1, size_t packageSize = 300000)
    {
        const std::string base = "lv-20261213194500-4711";
        Add(base + "-0.dat", RandomBytes(5000, 1));
        for (size_t i = 1; i <= packages; ++i)
            Add(base + "-" + std::to_string(i) + ".dat", RandomBytes(packageSize, unsigned(i + 1)));
        Add(base + "-N.dat", base + "-0.dat");
    }

    const std::vector<OrderFile>& Files() const { return m_files; }
    const OrderFile& operator[](size_t i) const { return m_files[i]; }
    size_t size() const { return m_files.size(); }

    void AddTo(TransferStrategy& strategy) const
    {
        for (const OrderFile& file : m_files)
            strategy.AddFile(file.source, file.target);
    }

private:
    void Add(const std::string& target, const std::string& content)
    {
        const wxString source = m_dir.Path(wxString::Format("quelle-%u", unsigned(m_files.size())));
        std::ofstream(source.fn_str(), std::ios::binary) << content;
        m_files.push_back({source, wxString::FromUTF8(target), content});
    }

    TempDir m_dir;
    std::vector<OrderFile> m_files;
};

// Starts one step and transfers it to the recorder on the scale 10000; the
// first answer that is not kReady.
inline int TransferStep(TransferStrategy& strategy, size_t step, TransferRecorder& recorder)
{
    const int prepared = strategy.Start(step);
    if (prepared != TransferStrategy::kReady)
        return prepared;
    return strategy.Transfer(&recorder, TestFinishEvent, TestProgressEvent, 10000);
}
