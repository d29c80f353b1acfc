// The filters assistant's opener; the window itself is not part of the program yet.
#include "conditions/AssistantOpener.h"

void OpenFiltersAssistant(const AssistantOpening& opening) {
    (void)opening;
}
