# find_package(shapekit): the imported target shapekit::shapekit, the region library and its header
# <shapekit/shapekit.h>.
include(${CMAKE_CURRENT_LIST_DIR}/shapekitTargets.cmake)
