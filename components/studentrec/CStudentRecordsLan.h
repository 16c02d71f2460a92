#pragma once

#include "components/common/LearnerSeat.h"
#include "components/studentrec/CStudentRecords.h"

#include <optional>
#include <string>

namespace components {

// The student records of a lab: the same student folders, kept on a folder that every seat shares, where a
// student chosen at one seat is held for that seat until the course there ends (LearnerSeat). Choosing a
// student another seat holds says where the student is learning and offers the choice again.
class CStudentRecordsLan final : public CStudentRecords {
public:
    using CStudentRecords::CStudentRecords;

    // The student this seat holds; nothing before the first choice.
    std::optional<std::string> HeldStudent() const;

private:
    // The student chosen before stays held until the new one is: a change of learner that is refused keeps
    // the old learner's records safe from other seats. Closing the records lets nobody go either, as the
    // lesson still records its last tool at shutdown; the seat goes with this object.
    std::optional<std::string> Claim(const std::string& name) override;

    std::optional<LearnerSeat> m_seat;
};

} // namespace components
