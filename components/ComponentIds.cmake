# The outside course components: the registered name and the class id of each. The plugins register
# themselves under these, and the demo's check script names the same class ids.
set(COURSEHOST_COMPONENTS InfoRequest StudentRec StudentRecLan ToolMgr ResourceMgr)
set(COURSEHOST_InfoRequest_PROGID "InfoRequest.CInfoRequestor")
set(COURSEHOST_InfoRequest_CLSID "{6B1E2A10-4C3D-4E5F-8A90-1B2C3D4E5F60}")
set(COURSEHOST_StudentRec_PROGID "StudentRec.CStudentRecords")
set(COURSEHOST_StudentRec_CLSID "{6B1E2A11-4C3D-4E5F-8A90-1B2C3D4E5F61}")
set(COURSEHOST_StudentRecLan_PROGID "StudentRecLan.CStudentRecordsLan")
set(COURSEHOST_StudentRecLan_CLSID "{6B1E2A12-4C3D-4E5F-8A90-1B2C3D4E5F62}")
set(COURSEHOST_ToolMgr_PROGID "ToolMgr.CToolMgr")
set(COURSEHOST_ToolMgr_CLSID "{6B1E2A13-4C3D-4E5F-8A90-1B2C3D4E5F63}")
set(COURSEHOST_ResourceMgr_PROGID "ResourceMgr.CResourceMgr")
set(COURSEHOST_ResourceMgr_CLSID "{6B1E2A14-4C3D-4E5F-8A90-1B2C3D4E5F64}")
# The file version every component is stamped with; the check script asks for at least this.
set(COURSEHOST_COMPONENT_VERSION ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 1)
