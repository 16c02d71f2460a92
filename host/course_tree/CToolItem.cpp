/*
 * Keeps one tool's time and scores and offers them to automation callers by name. Entered and
 * Completed are worked out from the total seconds, and their results are stored as a side effect.
 * Both score readers find their slot through SlotOrNull, so they agree on which positions exist.
 * Names not handled here go on to CourseItem.
 */
#include "host/course_tree/CToolItem.h"

#include "core/AutomationDate.h"
#include "core/Convert.h"
#include "core/Error.h"
#include "core/Text.h"
#include "host/course_tree/MemberArguments.h"

namespace host {

// The stored value follows the time both ways, so setting TotalSeconds back to 0 makes the next
// read store false. A lesson, by contrast, keeps its true.
bool CToolItem::Entered() const {
    const bool entered = m_totalSeconds > 0.0;
    StoreEntered(entered);
    return entered;
}

bool CToolItem::Completed(double MinSeconds) {
    // The comparison is strict: 30 seconds against a minimum of 30 is not completed.
    m_completed = m_totalSeconds > MinSeconds;
    return m_completed;
}

// Positions below 1 are ignored without an error. Setting position 3 on an empty tool makes three
// slots, and 1 and 2 then read as score 0 with date 0.0, not as -1. Setting an existing position
// overwrites both values.
void CToolItem::ScoreSet(int16_t vScoreNum, int16_t vScore, double vScoreDateTime) {
    if (vScoreNum < 1) {
        return;
    }
    if (vScoreNum > NumScores()) {
        m_scores.resize(static_cast<size_t>(vScoreNum));
    }
    m_scores[static_cast<size_t>(vScoreNum - 1)] = ScoreSlot{vScore, vScoreDateTime};
}

// The pointer leads into m_scores, so it must not be kept across ScoreSet or ResetScores.
const CToolItem::ScoreSlot* CToolItem::SlotOrNull(double ScoreNum) const {
    // Checked before the conversion, so a number far too large gives null and does not reach
    // ToInteger32. Written as a negation so that NaN also gives null.
    if (!(ScoreNum <= NumScores())) {
        return nullptr;
    }
    const int32_t position = core::ToInteger32(ScoreNum);
    // With no scores, 1 is beyond the end and gives null, but 0 passes the first check and raises
    // the error here.
    if (position < 1) {
        throw core::Error::Standard(core::ErrorNumber::kSubscriptOutOfRange);
    }
    return &m_scores[static_cast<size_t>(position - 1)];
}

int16_t CToolItem::Score(double ScoreNum) const {
    const ScoreSlot* slot = SlotOrNull(ScoreNum);
    // A stored score of -1 looks the same as no slot, so NumScores is needed to tell them apart.
    return slot ? slot->score : int16_t{-1};
}

double CToolItem::ScoreDateTime(double ScoreNum) const {
    const ScoreSlot* slot = SlotOrNull(ScoreNum);
    return slot ? slot->dateTime : core::kZeroDate;
}

core::Variant CToolItem::GetMember(std::string_view name) const {
    if (core::EqualsNoCase(name, "ClassName")) {
        return core::Variant::Text(m_className);
    }
    if (core::EqualsNoCase(name, "ToolNumber")) {
        return core::Variant::Single(m_toolNumber);
    }
    if (core::EqualsNoCase(name, "TotalSeconds")) {
        return core::Variant::Double(m_totalSeconds);
    }
    if (core::EqualsNoCase(name, "LastDate")) {
        return core::Variant::Date(m_lastDate);
    }
    if (core::EqualsNoCase(name, "NumScores")) {
        return core::Variant::Integer16(NumScores());
    }
    return CourseItem::GetMember(name);
}

core::Variant CToolItem::CallMember(std::string_view name, std::span<const core::Variant> args) {
    if (core::EqualsNoCase(name, "Completed")) {
        return core::Variant::Boolean(Completed(NumberArgument(RequiredArgument(args, 0))));
    }
    if (core::EqualsNoCase(name, "ScoreSet")) {
        // All three arguments are required, in the order position, score, date.
        ScoreSet(Integer16Argument(RequiredArgument(args, 0)), Integer16Argument(RequiredArgument(args, 1)),
                 NumberArgument(RequiredArgument(args, 2)));
        return {};
    }
    if (core::EqualsNoCase(name, "Score")) {
        return core::Variant::Integer16(Score(NumberArgument(RequiredArgument(args, 0))));
    }
    if (core::EqualsNoCase(name, "ScoreDateTime")) {
        return core::Variant::Date(ScoreDateTime(NumberArgument(RequiredArgument(args, 0))));
    }
    if (core::EqualsNoCase(name, "ResetScores")) {
        ResetScores();
        return {};
    }
    return CourseItem::CallMember(name, args);
}

// NumScores has no branch here, as it follows from the slots; writing it goes on to CourseItem.
void CToolItem::SetMember(std::string_view name, const core::Variant& value) {
    if (core::EqualsNoCase(name, "ClassName")) {
        SetClassName(TextArgument(value));
    } else if (core::EqualsNoCase(name, "ToolNumber")) {
        SetToolNumber(SingleArgument(value));
    } else if (core::EqualsNoCase(name, "TotalSeconds")) {
        SetTotalSeconds(NumberArgument(value));
    } else if (core::EqualsNoCase(name, "LastDate")) {
        SetLastDate(NumberArgument(value));
    } else {
        CourseItem::SetMember(name, value);
    }
}

} // namespace host
