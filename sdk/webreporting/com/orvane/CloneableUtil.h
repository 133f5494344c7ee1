// The empty base of every cloneable class's persistence side. It has no operations and no data;
// it marks a class as built on the cloning framework (Cloneable derives from it).
#pragma once

class CloneableUtil {
};
