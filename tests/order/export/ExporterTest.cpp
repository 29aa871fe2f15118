#include "order/export/Exporter.h"
#include "order/export/MultiExporter.h"
#include "order/export/RunExporter.h"

#include "support/TempDir.h"

#include "RecordingMonitor.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A job of a given number of steps that writes what it is asked to do into a
// shared log and fails in the one operation it is told to ("Prepare",
// "Init", "Step 1", "Finish"), with the message "<name> <operation>".
class ScriptedExporter : public Exporter
{
public:
    ScriptedExporter(std::string name, int steps, Log& log, std::string failIn = {})
        : m_name(std::move(name)), m_steps(steps), m_log(log), m_failIn(std::move(failIn))
    {
    }

    int GetStepCount() const override { return m_steps; }
    using Exporter::AddFile;

protected:
    bool Prepare(ProgressMonitor&) override { return Do("Prepare"); }
    bool Init() override { return Do("Init"); }
    bool Step() override { return Do("Step " + std::to_string(GetStepIndex())); }
    bool Finish() override { return Do("Finish"); }
    void Abort() override { Do("Abort"); }

private:
    bool Do(const std::string& operation)
    {
        m_log.push_back(m_name + " " + operation);
        if (operation != m_failIn)
            return true;
        GetErrors().Add(m_name + " " + operation);
        return false;
    }

    std::string m_name;
    int m_steps;
    Log& m_log;
    std::string m_failIn;
};

// A job of two children, "A" with three steps and "B" with two.
struct TwoChildren
{
    explicit TwoChildren(const std::string& failA = {}, const std::string& failB = {})
    {
        auto childA = std::make_unique<ScriptedExporter>("A", 3, log, failA);
        auto childB = std::make_unique<ScriptedExporter>("B", 2, log, failB);
        a = childA.get();
        b = childB.get();
        job.AddExporter(std::move(childA));
        job.AddExporter(std::move(childB));
    }

    Log log;
    MultiExporter job;
    ScriptedExporter* a;
    ScriptedExporter* b;
};
}

TEST(ExporterTest, TwoJobsOfThreeAndTwoStepsRunAsOneJobOfFive)
{
    TwoChildren two;
    EXPECT_EQ(two.job.GetStepCount(), 5);
    RecordingMonitor monitor(two.log);
    EXPECT_TRUE(RunExporter(two.job, monitor));
    EXPECT_EQ(two.log, (Log{"A Prepare", "B Prepare", "range 5", "A Init", "B Init",
                            "A Step 0", "position 0", "A Step 1", "position 1", "A Step 2", "position 2",
                            "B Step 0", "position 3", "B Step 1", "position 4",
                            "A Finish", "B Finish", "position 5"}));
    EXPECT_FALSE(two.job.GetErrors().HasErrors());
    for (const Exporter* job : {static_cast<Exporter*>(&two.job), static_cast<Exporter*>(two.a),
                                static_cast<Exporter*>(two.b)})
        EXPECT_FALSE(job->IsStarted());
    // Beyond the last step the job has nothing to run, and says nothing.
    ASSERT_TRUE(two.job.Start());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(two.job.Next());
    EXPECT_FALSE(two.job.Next());
    EXPECT_FALSE(two.job.GetErrors().HasErrors());
}

TEST(ExporterTest, JobWithoutStepsStillStartsAndFinishes)
{
    Log log;
    MultiExporter empty;
    RecordingMonitor emptyMonitor(log);
    EXPECT_TRUE(RunExporter(empty, emptyMonitor));
    EXPECT_EQ(log, (Log{"range 0", "position 0"}));
    EXPECT_EQ(emptyMonitor.GetPosition(), emptyMonitor.GetRange());

    log.clear();
    MultiExporter job;
    job.AddExporter(std::make_unique<ScriptedExporter>("A", 0, log));
    RecordingMonitor monitor(log);
    EXPECT_TRUE(RunExporter(job, monitor));
    EXPECT_EQ(log, (Log{"A Prepare", "range 0", "A Init", "A Finish", "position 0"}));
}

TEST(ExporterTest, CancelInTheMonitorAbortsEveryStartedChildWithoutEnd)
{
    TwoChildren two;
    RecordingMonitor monitor(two.log, 1);
    EXPECT_FALSE(RunExporter(two.job, monitor));
    EXPECT_EQ(two.log, (Log{"A Prepare", "B Prepare", "range 5", "A Init", "B Init", "A Step 0", "position 0",
                            "A Step 1", "position 1", "A Abort", "B Abort", "position 5"}));
    EXPECT_FALSE(two.job.IsStarted());
    EXPECT_FALSE(two.a->IsStarted());
    EXPECT_FALSE(two.job.GetErrors().HasErrors());
}

// Wherever a child fails, its message ends up in the job's list and the
// monitor still reaches the end of its range.
TEST(ExporterTest, EachFailureOfAChildReachesTheJobsList)
{
    struct Case
    {
        std::string failA;
        std::string failB;
        Log messages;
        Log lastLines;
    };
    const Case cases[] = {
        // Not prepared: the first step refuses.
        {"Prepare", "", {"A Prepare", "0002 Nicht initialisiert."}, {"A Init", "B Init", "A Abort", "B Abort"}},
        {"", "Prepare", {"B Prepare", "0002 Nicht initialisiert."}, {"A Init", "B Init", "A Abort", "B Abort"}},
        // Children started before the failure stay started; no step runs.
        {"", "Init", {"B Init"}, {"range 5", "A Init", "B Init"}},
        {"", "Step 1", {"B Step 1"}, {"B Step 0", "position 3", "B Step 1", "A Abort", "B Abort"}},
        {"Finish", "", {"A Finish"}, {"B Step 1", "position 4", "A Finish"}},
        {"", "Finish", {"B Finish"}, {"position 4", "A Finish", "B Finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("A fails in '" + c.failA + "', B in '" + c.failB + "'");
        TwoChildren two(c.failA, c.failB);
        RecordingMonitor monitor(two.log);
        EXPECT_FALSE(RunExporter(two.job, monitor));
        EXPECT_EQ(Messages(two.job.GetErrors()), c.messages);
        ASSERT_GE(two.log.size(), c.lastLines.size() + 1);
        EXPECT_EQ(Log(two.log.end() - 1 - c.lastLines.size(), two.log.end() - 1), c.lastLines);
        EXPECT_EQ(two.log.back(), "position 5");
        EXPECT_EQ(monitor.GetPosition(), 5u);
    }
}

TEST(ExporterTest, OperationsOutOfOrderAnswerTheirMessages)
{
    Log log;
    ScriptedExporter job("A", 2, log);
    RecordingMonitor monitor(log);
    EXPECT_FALSE(job.End());
    EXPECT_FALSE(job.Next());
    ASSERT_TRUE(job.Start());
    EXPECT_FALSE(job.Next());
    EXPECT_FALSE(job.Start());
    EXPECT_EQ(Messages(job.GetErrors()),
              (Log{"0003 Nicht initialisiert.", "0002 Nicht initialisiert.", "0002 Nicht initialisiert.",
                   "0001 Bereits initialisiert."}));
    EXPECT_EQ(job.GetStepIndex(), 0);

    // Preparation runs once; Cancel of a job not started does nothing.
    EXPECT_TRUE(job.PrepareOnce(monitor));
    EXPECT_TRUE(job.PrepareOnce(monitor));
    EXPECT_TRUE(job.Next());
    EXPECT_EQ(job.GetStepIndex(), 1);
    job.Cancel();
    job.Cancel();
    EXPECT_EQ(job.GetStepIndex(), -1);
    EXPECT_EQ(log, (Log{"A Init", "A Prepare", "A Step 0", "A Abort"}));
}

// A job without steps whose preparation failed has no step to refuse it; it
// must not end as a success all the same.
TEST(ExporterTest, FailedPreparationFailsAJobWithoutSteps)
{
    Log log;
    ScriptedExporter job("A", 0, log, "Prepare");
    RecordingMonitor monitor(log);
    EXPECT_FALSE(RunExporter(job, monitor));
    EXPECT_EQ(log, (Log{"A Prepare", "range 0", "A Init", "A Abort", "position 0"}));
    EXPECT_EQ(Messages(job.GetErrors()), (Log{"A Prepare"}));
}

TEST(ExporterTest, ProducedFilesOfTheChildrenFollowEachOtherAndAreRemovedTogether)
{
    TempDir dir;
    TwoChildren two;
    const wxString names[] = {"a0.zip", "a1.zip", "b0.zip"};
    for (const wxString& name : names)
        ASSERT_TRUE(wxFFile(dir.Path(name), "w").Close());
    two.a->AddFile(dir.Path(names[0]));
    two.a->AddFile(dir.Path(names[1]));
    two.b->AddFile(dir.Path(names[2]));
    ASSERT_EQ(two.job.GetFileCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(two.job.GetFileName(i), dir.Path(names[i]));
    EXPECT_EQ(two.job.GetFileName(3), "");

    // Deleting a job leaves its files; RemoveFiles takes them away.
    {
        ScriptedExporter kept("C", 1, two.log);
        kept.AddFile(dir.Path(names[0]));
    }
    EXPECT_TRUE(wxFileName::FileExists(dir.Path(names[0])));
    two.job.RemoveFiles();
    EXPECT_EQ(two.job.GetFileCount(), 0u);
    for (const wxString& name : names)
        EXPECT_FALSE(wxFileName::FileExists(dir.Path(name))) << name;
}
