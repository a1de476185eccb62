tobrel_add_test(test_documents SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_documents.cpp LIBS tobrel_player GUI)
