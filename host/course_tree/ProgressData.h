#pragma once

#include "core/Error.h"
#include "host/course_tree/MenuList.h"
#include "host/course_tree/ProgressRecord.h"
#include "host/course_tree/ScoreRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ProgressFile;

// Takes the learner's progress file and score files into the course items, and keeps what they say about the
// last-visited unit and lesson. The merge passes over failures silently; the update hands every failure to
// the sink it was made with and goes on with its next step.
class ProgressData {
public:
    using FailureSink = std::function<void(const core::Error&)>;

    explicit ProgressData(FailureSink updateFailure);

    // Every record. False when the file is missing or empty or its header cannot be read.
    bool MergeProgressData(const std::string& filename, MenuList& Menu);
    // The records the header lists as changed. False when the file is empty or cannot be opened.
    bool UpdateProgressData(const std::string& filename, MenuList& Menu);
    // Raises core::Error when there is no progress folder, the key is no plain file name, or the file cannot
    // be opened.
    std::vector<ScoreRecord> ReadScoreFile(std::string_view key) const;

    // No last-visited unit or lesson, no stale unit tree.
    void ClearLastVisited();

    const std::string& ProgressDir() const { return m_ProgressDir; }
    const std::string& LastUnitKey() const { return m_LastUnitKey; }
    const std::string& LastLessonKey() const { return m_LastLessonKey; }
    int16_t LastUnitNum() const { return m_LastUnitNum; }
    bool UnitTreeStale() const { return m_bUnitTreeStale; }

private:
    enum class Scores { Ignore, Take };

    void SetProgressDir(const std::string& filename);
    void ReadLastVisited(const ProgressFile& file, int16_t lastRecord);
    // The record under its decoded key; an empty onFailure passes failures over. Whether the score file was
    // read.
    bool TakeRecord(const std::string& key, const ProgressRecord& record, MenuList& Menu, Scores scores,
                    const FailureSink& onFailure);
    void MarkLastUnitIfEntered(MenuList& Menu);

    FailureSink m_updateFailure;
    std::string m_ProgressDir;
    std::string m_LastUnitKey;
    std::string m_LastLessonKey;
    int16_t m_LastUnitNum = 0;
    bool m_bUnitTreeStale = false;
};

} // namespace host
