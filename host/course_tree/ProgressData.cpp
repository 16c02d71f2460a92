/*
 * Reads a progress file into the course items in two ways that share one path: a file name sets
 * the score folder, the header gives the last-visited unit and lesson, and the chosen records go
 * one by one through TakeRecord. The merge walks the records after the header; the update walks
 * the header's list and writes cleared change marks back. The folder must be set before scores are
 * read, because score files are looked up beside the progress file. The last-visited values must
 * be read before the update decides whether that unit now counts as entered.
 */
#include "host/course_tree/ProgressData.h"

#include "core/CodePage.h"
#include "core/Guard.h"
#include "core/SecondsSpent.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/ProgressFile.h"
#include "host/course_tree/ScoreFile.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Utf8Path.h"

#include <filesystem>
#include <optional>

namespace host {

namespace {

// Only tools take time, dates and scores; for a unit or a lesson each of those calls is a failure.
CToolItem* ToolOrNull(CourseItem& item) {
    // The cast is unchecked, so it relies on kToolItem being reported by CToolItem objects only.
    return item.ItemType() == kToolItem ? static_cast<CToolItem*>(&item) : nullptr;
}

core::Error Unsupported() {
    return core::Error::Standard(core::ErrorNumber::kNoSuchMember);
}

// A score file is named by its item's key inside the progress folder; a key with a separator or ".." could
// name a file elsewhere and is not opened.
bool IsPlainFileName(std::string_view key) {
    // Two dots are refused anywhere in the key, so "a..b" fails as well. The length 3 is spelled
    // out because the set ends in a NUL character, which a plain literal would lose.
    return !key.empty() && key != "." && key.find("..") == std::string_view::npos &&
           key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void PassOver(const core::Error&) {}

} // namespace

// The merge does not use this sink; it passes an empty one to TakeRecord instead.
ProgressData::ProgressData(FailureSink updateFailure) : m_updateFailure(std::move(updateFailure)) {}

// The progress folder stays as it is, so score files can still be read afterwards.
void ProgressData::ClearLastVisited() {
    m_LastUnitNum = 0;
    m_LastUnitKey.clear();
    m_LastLessonKey.clear();
    m_bUnitTreeStale = false;
}

// The separator is kept, so that a key can be appended directly: with '/' as separator,
// "data/kim/progress" gives "data/kim/". A name without a separator gives an empty folder, which
// ReadScoreFile refuses.
void ProgressData::SetProgressDir(const std::string& filename) {
    const size_t last = filename.rfind(platform::system::kPathSeparator);
    m_ProgressDir = last == std::string::npos ? std::string() : filename.substr(0, last + 1);
}

// The three values are worked out in locals before any member is set, so a failure on the way
// leaves the previous unit and lesson together instead of a mixture.
void ProgressData::ReadLastVisited(const ProgressFile& file, int16_t lastRecord) {
    const std::string key = file.ReadRecord(lastRecord).StoredKey();
    std::string unitKey = UnitIdOf(key);
    std::string lessonKey = LessonIdOf(key);
    const int16_t unitNum = UnitNumberFromId(key);
    m_LastUnitKey = std::move(unitKey);
    m_LastLessonKey = std::move(lessonKey);
    m_LastUnitNum = unitNum;
}

bool ProgressData::MergeProgressData(const std::string& filename, MenuList& Menu) {
    SetProgressDir(filename);
    std::optional<ProgressFile> file;
    ProgressHeader header;
    const bool opened = core::Guard(
        [&] {
            file.emplace(platform::system::PathFromUtf8(filename), ProgressFile::Mode::Read);
            header = file->ReadHeader();
        },
        PassOver);
    // The file object exists only if opening succeeded, so the opened test must come first.
    if (!opened || file->Length() == 0) {
        return false;
    }
    // A last record outside the file is passed over; any other failure of the header stops the merge.
    if (header.LastRecord >= 1 && header.LastRecord <= file->RecordCount() &&
        !core::Guard([&] { ReadLastVisited(*file, header.LastRecord); }, PassOver)) {
        return false;
    }
    // Looked up once here and handed to Key for each record, instead of once per record.
    const int codePage = core::SystemCodePage();
    const FailureSink passOver;
    // Record 1 is the header, so items start at 2. The bound keeps ReadRecord within the file.
    for (int32_t r = 2; r <= file->RecordCount(); ++r) {
        const ProgressRecord record = file->ReadRecord(r);
        const Scores scores = record.HasScores == ProgressRecord::kYes ? Scores::Take : Scores::Ignore;
        TakeRecord(record.Key(codePage), record, Menu, scores, passOver);
    }
    return true;
}

bool ProgressData::UpdateProgressData(const std::string& filename, MenuList& Menu) {
    SetProgressDir(filename);
    std::optional<ProgressFile> file;
    if (!core::Guard(
            [&] { file.emplace(platform::system::PathFromUtf8(filename), ProgressFile::Mode::ReadWrite); },
            PassOver) ||
        file->Length() == 0) {
        // A missing file has just been created empty by the ReadWrite mode, so it also ends here.
        // The stale mark keeps its earlier value on this path.
        return false;
    }
    ProgressHeader header;
    if (core::Guard([&] { header = file->ReadHeader(); }, m_updateFailure)) {
        // The record number is not checked first: 0 or a number past the end reaches the sink as a
        // bad record number, and the update carries on with the last-visited values it had.
        core::Guard([&] { ReadLastVisited(*file, header.LastRecord); }, m_updateFailure);
        for (const int16_t r : header.Changed) {
            if (r == 0) {
                break;
            }
            ProgressRecord record;
            if (!core::Guard([&] { record = file->ReadRecord(r); }, m_updateFailure)) {
                continue;
            }
            // Both marks must be set. With either one missing, the time and date are still taken,
            // but the score file is not opened and the record is not rewritten.
            const bool changed =
                record.HasScores == ProgressRecord::kYes && record.ScoresChanged == ProgressRecord::kYes;
            if (TakeRecord(record.Key(), record, Menu, changed ? Scores::Take : Scores::Ignore,
                           m_updateFailure)) {
                // The mark is cleared only after the score file was read, so a failed read leaves
                // it set for the next update. A number listed twice finds the mark already cleared
                // the second time, if the write succeeded.
                record.ScoresChanged = ' ';
                core::Guard([&] { file->WriteRecord(r, record); }, m_updateFailure);
            }
        }
    }
    // Runs even when the header could not be read, using the last unit key already held.
    MarkLastUnitIfEntered(Menu);
    return true;
}

bool ProgressData::TakeRecord(const std::string& key, const ProgressRecord& record, MenuList& Menu,
                              Scores scores, const FailureSink& onFailure) {
    // An empty sink passes failures over without their errors being made.
    const auto report = [&](const auto& makeError) {
        if (onFailure) {
            onFailure(makeError());
        }
    };
    const MenuList::ItemPtr item = Menu.Find(key);
    if (!item) {
        report([] { return core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall); });
        return false;
    }
    CToolItem* tool = ToolOrNull(*item);
    if (tool) {
        tool->SetTotalSeconds(core::SecondsSpent::OrZero(record.TotalSeconds));
        tool->SetLastDate(record.LastDate);
    } else {
        // One report for the time and one for the date. If such an item also has a score file with
        // three records, three more follow below, making five.
        report(Unsupported);
        report(Unsupported);
    }
    // Set before the scores are looked at, so an item counts as entered even if its score file
    // fails.
    item->SetEntered(true);
    if (scores == Scores::Ignore) {
        return false;
    }
    std::vector<ScoreRecord> list;
    if (!core::Guard([&] { list = ReadScoreFile(key); },
                     [&](const core::Error& error) { report([&] { return error; }); })) {
        return false;
    }
    // Slots count from 1 while the list counts from 0. A score file stays below 32768 bytes, so
    // there are at most 3276 slots and the cast to 16 bits keeps the number.
    for (size_t p = 1; p <= list.size(); ++p) {
        if (tool) {
            tool->ScoreSet(static_cast<int16_t>(p), list[p - 1].Score, list[p - 1].ScoreDateTime);
        } else {
            report(Unsupported);
        }
    }
    return true;
}

void ProgressData::MarkLastUnitIfEntered(MenuList& Menu) {
    // Reset first, so the mark tells only whether this call changed the unit.
    m_bUnitTreeStale = false;
    if (m_LastUnitKey.empty()) {
        return;
    }
    core::Guard(
        [&] {
            const MenuList::ItemPtr unit = Menu.Find(m_LastUnitKey);
            if (!unit) {
                throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
            }
            // A unit already entered is left alone, so the tree is marked stale only on the change
            // from not entered to entered.
            if (!unit->Entered() && Menu.IsUnitEntered(m_LastUnitNum)) {
                unit->SetEntered(true);
                m_bUnitTreeStale = true;
            }
        },
        m_updateFailure);
}

std::vector<ScoreRecord> ProgressData::ReadScoreFile(std::string_view key) const {
    if (m_ProgressDir.empty()) {
        throw core::Error::Standard(core::ErrorNumber::kPathNotFound);
    }
    if (!IsPlainFileName(key)) {
        throw core::Error::Standard(core::ErrorNumber::kBadFileName);
    }
    // A score file that does not exist yet is created empty and gives an empty list, not an error.
    return ScoreFile::Read(platform::system::PathFromUtf8(m_ProgressDir + std::string(key)));
}

} // namespace host
