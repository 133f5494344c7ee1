/*
 * Builds a blob-field object by letting Build call back into a fill step that adds the image
 * properties and the field name.
 */
#include "EPFBlobFieldObjectInstance.h"

#include "CBlobFieldObjectInstance.h"
#include "EPFBlobFieldObject.h"

bool CEPFBlobFieldObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    ImageParts parts;
    return Build<CBlobFieldObjectInstance>(
        arena, L"EPFObjectModel/EPFBlobFieldObjectInstance", 49, out, [&](auto& record) {
            // The kind must be checked before the cast below, which itself checks nothing.
            if (!FillImageProperties(record, parts) || !definition ||
                definition->definitionKind != DefinitionKind::BlobField)
                return false;
            record.fieldName = static_cast<const CEPFBlobFieldObject*>(definition)->fieldName;
            return true;
        });
}
