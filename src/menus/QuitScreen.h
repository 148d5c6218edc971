#pragma once
// The quit window: opens and closes with its clips; "Yes" ends the application, "No" closes it.
#include "platform/core/Behaviour.h"

namespace hf {

class QuitScreen : public BehaviourOf<QuitScreen> {
public:
    bool isWindowOpen = false;

    void BtnOpen();
    void BtnClose();
    void QuitYes();
    void QuitNo();

    const OperationTable& Operations() const override;
};

}  // namespace hf
