// The definition of a Flash movie (tag 109): read as a picture definition, then a flag byte whose
// bit 0 says the movie travels embedded in the stream; a record that ends before it is not
// embedded.
#pragma once

#include "EPFGraphObject.h"

class CEPFFlashObject : public CEPFGraphObject {
public:
    CEPFFlashObject() noexcept : CEPFGraphObject(DefinitionKind::Flash) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;

    bool embedded = false;
};
