// The course module's resource table (course_resources.txt, bundled at build time): the
// game opens it with handheld::ModuleHandle as the module of its one course.
#pragma once

#include "handheld/resource_table.h"

namespace teevale2 {

extern const handheld::ResourceTable kCourseResources;

}  // namespace teevale2
