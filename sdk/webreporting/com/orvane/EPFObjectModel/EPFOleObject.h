// The definition of an OLE object (tag 45), read as a picture definition.
#pragma once

#include "EPFGraphObject.h"

class CEPFOleObject : public CEPFGraphObject {
public:
    CEPFOleObject() noexcept : CEPFGraphObject(DefinitionKind::Ole) {}
};
