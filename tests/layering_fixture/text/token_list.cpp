// A logic file of the text that names the shell: the layering check must refuse it.
#include "shell/launcher.h"
