/*
 * Reads a blob-field definition in stream order, the field name between the common part and the
 * two names.
 */
#include "EPFBlobFieldObject.h"

#include "RecordReads.h"

bool CEPFBlobFieldObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObject::ReadFromStream(reader, arena) &&
           RecordReads(reader, L"EPFObjectModel/EPFBlobFieldObject", arena).String(fieldName, 43) &&
           ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}
