#pragma once

namespace host {

// Which of the menu's two trees: SSUnitTree or SSLessonTree.
enum class TreeRole { Unit, Lesson };

} // namespace host
