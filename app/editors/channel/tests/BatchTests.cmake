# Tests of the batch channel editor (included from the folder above).
vq_qtest(batch_tests SOURCES tests/FrmCHBatchTest.cpp LIBS vq_app_shell vq_app_channel vq_resources)
