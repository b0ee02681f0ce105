#pragma once

class QApplication;

// The one QApplication of a test or tool process, made on first use: widgets
// need one, and Qt allows one per process.
QApplication& TestApplication();
