#pragma once

#include "host/course_tree/CourseItem.h"

#include <vector>

namespace host {

// One activity of a lesson. Entered and Completed are derived from TotalSeconds on every read and the result
// is stored; score slots only grow, positions 1 to NumScores.
class CToolItem : public CourseItem {
public:
    int32_t ItemType() const override { return kToolItem; }
    std::string TypeName() const override { return "CToolItem"; }

    const std::string& ClassName() const { return m_className; }
    void SetClassName(std::string vData) { m_className = std::move(vData); }
    float ToolNumber() const { return m_toolNumber; }
    void SetToolNumber(float vData) { m_toolNumber = vData; }
    double TotalSeconds() const { return m_totalSeconds; }
    void SetTotalSeconds(double vTotalSeconds) { m_totalSeconds = vTotalSeconds; }
    double LastDate() const { return m_lastDate; }
    void SetLastDate(double vLastDate) { m_lastDate = vLastDate; }

    bool Entered() const override;
    bool Completed(double MinSeconds);
    // The last result of Completed.
    bool LastCompleted() const { return m_completed; }

    void ScoreSet(int16_t vScoreNum, int16_t vScore, double vScoreDateTime);
    // -1 (and the zero date) beyond NumScores; a ScoreNum that addresses no slot below 1 raises Error 9.
    int16_t Score(double ScoreNum) const;
    double ScoreDateTime(double ScoreNum) const;
    int16_t NumScores() const { return static_cast<int16_t>(m_scores.size()); }
    void ResetScores() { m_scores.clear(); }

    core::Variant GetMember(std::string_view name) const override;
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> args) override;
    void SetMember(std::string_view name, const core::Variant& value) override;

private:
    struct ScoreSlot {
        int16_t score = 0;
        double dateTime = 0.0;
    };
    const ScoreSlot* SlotOrNull(double ScoreNum) const;

    std::string m_className;
    float m_toolNumber = 0.0f;
    double m_totalSeconds = 0.0;
    double m_lastDate = 0.0;
    bool m_completed = false;
    std::vector<ScoreSlot> m_scores;
};

} // namespace host
