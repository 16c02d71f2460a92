#pragma once

#include "components/common/ReviewDeck.h"
#include "components/common/ToolContent.h"

#include <string>
#include <vector>

namespace components {

// The items a quiz's question asks about: those whose text stands as whole words, in any case, in the
// question, its right answer or its sentence.
std::vector<std::string> ItemsAskedBy(const ToolContent::Question& question,
                                      const std::vector<ReviewItem>& items);

} // namespace components
