// The manual SMS, "Сервис" > "Отправить SMS".
#pragma once

#include "links/link_state.h"
#include "monitor/station.h"

namespace links {

// Number and text from two input boxes, prefilled from tsms.txt, and kept there.
// The command goes before the text's box opens, in its turn behind what the
// modem is busy with; the text follows the prompt of its own command, and the
// SMS is shown as sent only when the modem took it.
void SMS1Click(monitor::Station& st, LinkState& link);

}  // namespace links
