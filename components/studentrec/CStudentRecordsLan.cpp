#include "components/studentrec/CStudentRecordsLan.h"

namespace components {

std::optional<std::string> CStudentRecordsLan::HeldStudent() const {
    if (!m_seat)
        return std::nullopt;
    return m_seat->Learner();
}

std::optional<std::string> CStudentRecordsLan::Claim(const std::string& name) {
    // The lock refuses even its own process: a student held here already is kept as it is, unless its lock
    // file was deleted or replaced meanwhile and so holds nothing any more.
    if (m_seat && m_seat->Learner() == name && m_seat->StillHeld())
        return std::nullopt;
    std::variant<LearnerSeat, std::string> taken = LearnerSeat::Take(Folders(), name);
    if (auto* refusal = std::get_if<std::string>(&taken))
        return std::move(*refusal);
    m_seat = std::move(std::get<LearnerSeat>(taken));
    return std::nullopt;
}

} // namespace components
