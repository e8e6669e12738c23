#pragma once
// Makes the layout group on its object lay its children out afresh after their texts changed, by
// switching its control of the children's heights (or widths) off and on over a few frames.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rb {

class LayoutFix : public Component {
public:
    // True: the fix acts on the children's heights; false: on their widths.
    bool Height = true;
    // The running fix routine, or none.
    RoutineHandle fixRoutine;

    // Starts the fix unless the object is inactive or a fix already runs.
    void StartFix();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Fix();
};

}  // namespace rb
