#pragma once

#include "host/course/CCourseMgr.h"
#include "host/course/ComponentFactory.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/ComponentScript.h"
#include "tests/support/TestCourse.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// A course manager on the fake platform with the scripted components and the test course, for unit tests.
// Presentations play through by themselves: whenever the host waits while the presentation window shows, the
// movie ends and the one-shot timer ticks.
class CourseFixture {
public:
    explicit CourseFixture(const std::string& name);
    ~CourseFixture();

    // Init("2") with the scripted answers as they stand.
    void Start();
    // The lines of the outside components and the message boxes, in order, from the given line of the log on.
    std::vector<std::string> ComponentLines(size_t from = 0) const;
    std::vector<std::string> BoxTexts() const;
    size_t LogSize() const { return ui.Log().Lines().size(); }
    bool Busy() const;
    bool MenuEnabled() const;
    bool MenuVisible() const;

    platform::fake::FakePlatform ui;
    ComponentScript script{ui.Log()};
    TestCourse course;
    ComponentFactory factory;
    std::unique_ptr<CCourseMgr> mgr;
};

} // namespace host
