#pragma once

class QDialog;

// Leaves the dialog a title bar with a close button only: no minimise, maximise or help button.
void trimSystemMenu(QDialog* dialog);
