import QtQuick

Text { text: "lib" }
