#include "form/system.h"

#include <QApplication>

namespace form {

void SystemBeep() {
    QApplication::beep();
}

}  // namespace form
